// Casts each pixel's ray from a camera within the unit sphere, and looks up where it meets the equirectangular picture.
// x points right, y up and z ahead, at the middle of the picture.
#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Uniforms {
    mat4 qt_Matrix;
    float qt_Opacity;
    float aspect;
    float fieldOfView; // Vertical. All angles are degrees.
    float yaw;
    float pitch;
    float spin;
    float cameraZ;
};
layout(binding = 1) uniform sampler2D source;

const float pi = 3.14159265359;

vec2 turned(vec2 v, float degrees) {
    float angle = radians(degrees);
    return vec2(v.x * cos(angle) + v.y * sin(angle), v.y * cos(angle) - v.x * sin(angle));
}

void main() {
    vec2 onScreen = (2.0 * qt_TexCoord0 - 1.0) * vec2(aspect, -1.0);
    vec3 ray = normalize(vec3(onScreen * tan(radians(fieldOfView) / 2.0), 1.0));
    ray.yz = turned(ray.yz, pitch);
    ray.xz = turned(ray.xz, yaw);

    float along = cameraZ * ray.z;
    vec3 point = vec3(0.0, 0.0, cameraZ) + ray * (sqrt(along * along + 1.0 - cameraZ * cameraZ) - along);
    point.xz = turned(point.xz, spin);

    // Where a coordinate jumps by a whole turn, the sampler would take the smallest mipmap and draw a seam. These two
    // name the same column of the repeating picture and jump on opposite sides, so one of them is always smooth.
    float jumpsBehind = atan(point.x, point.z) / (2.0 * pi) + 0.5;
    float jumpsAhead = fract(jumpsBehind + 0.5) - 0.5;
    float v = acos(clamp(point.y, -1.0, 1.0)) / pi;
    vec4 ahead = texture(source, vec2(jumpsBehind, v));
    vec4 behind = texture(source, vec2(jumpsAhead, v));
    fragColor = (point.z > 0.0 ? ahead : behind) * qt_Opacity;
}
